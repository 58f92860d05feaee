// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ColorSchemePortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace quillora {

ColorSchemePortal::ColorSchemePortal(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected()) {
        m_answered = true;
        return;
    }
    // Listening before asking, so a change made while the question is on its way is not missed.
    // The whole message, not typed arguments: this Qt does not connect a slot with a QDBusVariant parameter.
    m_bus.connect(QString::fromUtf16(service), QString::fromUtf16(path), QString::fromUtf16(interface),
        u"SettingChanged"_s, this, SLOT(settingChanged(QDBusMessage)));
    read(u"ReadOne"_s);
}

ColorSchemePortal::~ColorSchemePortal() = default;

ColorSchemePortal::Preference ColorSchemePortal::preferenceFrom(const QVariant& value)
{
    QVariant inner = value;
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    if (inner.metaType() != QMetaType::fromType<uint>())
        return Preference::none;
    switch (inner.toUInt()) {
    case 1:
        return Preference::dark;
    case 2:
        return Preference::light;
    default:
        return Preference::none;
    }
}

// ReadOne is the portal's method since version 2 of the interface; older portals only have Read, which wraps the
// value in one more variant, and are asked again with it.
void ColorSchemePortal::read(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromUtf16(service), QString::fromUtf16(path), QString::fromUtf16(interface), method);
    call << QString::fromUtf16(appearanceNamespace) << QString::fromUtf16(colorSchemeKey);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError() && reply.error().type() == QDBusError::UnknownMethod && method == u"ReadOne") {
            read(u"Read"_s);
            return;
        }
        // Any other error (no portal, no such setting) leaves the preference as it is: none, or what a signal said.
        if (!reply.isError())
            adopt(preferenceFrom(QVariant::fromValue(reply.value())));
        finishReading();
    });
}

void ColorSchemePortal::settingChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() == 3 && arguments.at(0).toString() == appearanceNamespace
        && arguments.at(1).toString() == colorSchemeKey)
        adopt(preferenceFrom(arguments.at(2)));
}

void ColorSchemePortal::adopt(Preference preference)
{
    if (preference == m_preference)
        return;
    m_preference = preference;
    Q_EMIT preferenceChanged(preference);
}

void ColorSchemePortal::finishReading()
{
    m_answered = true;
    Q_EMIT answered();
}

} // namespace quillora
