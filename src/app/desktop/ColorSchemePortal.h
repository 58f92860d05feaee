// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariant>

namespace quillora {

// The desktop's preferred colour scheme, as the XDG desktop portal publishes it (the Settings interface's
// org.freedesktop.appearance color-scheme, which GNOME, KDE and others set), on the given bus, normally the session
// bus. It asks once, at construction, and never waits for the answer: until the answer comes, and for good without a
// bus, without a portal or when the portal has no such setting, the preference is `none`. Afterwards it follows the
// portal's SettingChanged signal.
class ColorSchemePortal final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorSchemePortal)

public:
    enum class Preference { none, dark, light };
    Q_ENUM(Preference)

    explicit ColorSchemePortal(QDBusConnection bus, QObject* parent = nullptr);
    ~ColorSchemePortal() override;

    static constexpr char16_t service[] = u"org.freedesktop.portal.Desktop";
    static constexpr char16_t path[] = u"/org/freedesktop/portal/desktop";
    static constexpr char16_t interface[] = u"org.freedesktop.portal.Settings";
    static constexpr char16_t appearanceNamespace[] = u"org.freedesktop.appearance";
    static constexpr char16_t colorSchemeKey[] = u"color-scheme";

    [[nodiscard]] Preference preference() const { return m_preference; }
    // Whether the first question has had its answer, whatever it was (an error included).
    [[nodiscard]] bool hasAnswered() const { return m_answered; }

    // The preference a color-scheme value stands for: 1 dark, 2 light; 0, any other number and anything that is not
    // an unsigned number mean none. Variants inside variants (the older Read method wraps its value twice) are
    // unwrapped.
    [[nodiscard]] static Preference preferenceFrom(const QVariant& value);

Q_SIGNALS:
    void preferenceChanged(quillora::ColorSchemePortal::Preference preference);
    // The first question has had its answer; comes once, after any change it brought.
    void answered();

private Q_SLOTS:
    void settingChanged(const QDBusMessage& message);

private:
    void read(const QString& method);
    void adopt(Preference preference);
    void finishReading();

    QDBusConnection m_bus;
    Preference m_preference = Preference::none;
    bool m_answered = false;
};

} // namespace quillora
