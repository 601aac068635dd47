#pragma once
// The look of the main menu's top-level items, drawn by the program rather than the platform
// style: a selected item in the highlight colours, the others in the menu colour with black
// text, a disabled item's text in the button-shadow colour, and the caption 5 pixels right of
// and 2 pixels below the item's top-left corner. Everything else is drawn by the style below.
#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QProxyStyle>

namespace quendrel {

struct MenuBarItemLook {
  QColor background;
  QColor text;
};

MenuBarItemLook MenuBarItemLookFor(const QPalette& palette, bool selected, bool enabled);

// Where the caption starts, from the item's top-left corner.
inline constexpr QPoint kMenuBarCaptionOffset{5, 2};

class MenuBarStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace quendrel
