// Pictures of the main window's own pieces: the logo, the Queue/History tabs and the format pop-up.
#include "BrandLogoView.h"
#include "CardView.h"
#include "FormatMenu.h"
#include "GalleryPanel.h"
#include "GalleryScene.h"
#include "PillTabs.h"
#include "PopUpButton.h"

#include <QHBoxLayout>
#include <QVariantAnimation>

namespace quillora::gallery {

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

PillTabs* tabs(int queueCount, int historyCount, int selected)
{
    auto* control = new PillTabs({ s("Queue"), s("History") });
    control->setCount(queueCount, 0);
    control->setCount(historyCount, 1);
    control->select(selected);
    return control;
}

BrandLogoView* logo(int side, qreal radius)
{
    auto* view = new BrandLogoView;
    view->setFixedSize(side, side);
    view->setCornerRadius(radius);
    return view;
}

// The pop-up as the command bar holds it: in a small recessed card.
CardView* formatHolder(int index)
{
    auto* holder = new CardView;
    holder->setFill(Theme::recessed());
    holder->setRadius(9);
    holder->setFixedHeight(30);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(6, 0, 4, 0);
    auto* popup = new PopUpButton;
    popup->setFont(Theme::font(12, QFont::Medium));
    FormatMenu::populate(popup);
    popup->setCurrentIndex(index);
    layout->addWidget(popup);
    return holder;
}

QWidget* headerPiecesScene()
{
    auto* panel = new GalleryPanel(s("Main window pieces"));
    panel->addRow(s("Logo"),
        {
            { s("header, 44"), logo(44, 10) },
            { s("about panel, 96"), logo(96, 0) },
        });
    panel->addRow(s("Tabs"),
        {
            { s("no counts"), tabs(0, 0, 0) },
            { s("counts, queue"), tabs(13, 15, 0) },
            { s("counts, history"), tabs(13, 15, 1) },
            { s("large counts"), tabs(1000, 500, 0) },
        });
    panel->addRow(s("Format pop-up"),
        {
            { s("best video"), formatHolder(0) },
            { s("audio"), formatHolder(13) },
        });
    return panel;
}

// The thumb slides in 0.22 s; the picture shows where it comes to rest.
void settleTabs(QWidget* root)
{
    for (auto* control : root->findChildren<PillTabs*>())
        control->select(control->selectedIndex());
    for (auto* animation : root->findChildren<QVariantAnimation*>())
        animation->setCurrentTime(animation->duration());
}

const bool registered = registerScenes({
    { QStringLiteral("main-window-pieces"), headerPiecesScene, settleTabs },
});

} // namespace

} // namespace quillora::gallery
