#include "desktop/FreedesktopNotifier.h"

#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace quillora {

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus)
    : m_bus(std::move(bus))
{ }

void FreedesktopNotifier::notify(const QString& title, const QString& body)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromUtf16(service), QString::fromUtf16(path), QString::fromUtf16(interface), u"Notify"_s);
    // The desktop entry's name lets the desktop group the notifications under the application and honour the
    // user's settings for it.
    const QVariantMap hints { { u"desktop-entry"_s, u"quillora"_s } };
    call << u"Quillora"_s << 0u << u"quillora"_s << title << body << QStringList() << hints << -1;
    // Nobody waits for the answer; a missing server makes the call fail quietly, which is all that should happen.
    m_bus.send(call);
}

} // namespace quillora
