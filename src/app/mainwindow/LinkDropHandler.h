// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace quillora {

// Lets links be dropped onto a widget (the main window's content): text, or a list of URIs from a browser or a file
// manager. The dropped text goes to `add` exactly as if it had been pasted into the link field and Download pressed;
// the model then keeps the http and https links and says what it skipped.
class LinkDropHandler final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkDropHandler)

public:
    LinkDropHandler(QWidget& target, std::function<void(const QString&)> add, QObject* parent = nullptr);

    // The text a drop of `data` stands for: its URIs one per line, else its plain text; empty when it carries neither.
    [[nodiscard]] static QString droppedText(const QMimeData* data);

protected:
    // QObject
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_target;
    std::function<void(const QString&)> m_add;
};

} // namespace quillora
