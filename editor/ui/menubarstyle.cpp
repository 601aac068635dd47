/*
 * Paints menu bar items directly and passes other control elements to the base style. The colours
 * come from a separate function that needs only a palette and two flags, so drawControl is left
 * with state and geometry.
 */
#include "editor/ui/menubarstyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace quendrel {

MenuBarItemLook MenuBarItemLookFor(const QPalette& palette, bool selected, bool enabled) {
  MenuBarItemLook look;
  look.background = selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Window);
  look.text = selected ? palette.color(QPalette::HighlightedText) : QColor(Qt::black);
  // Comes last so that being disabled overrides either text colour chosen above.
  if (!enabled) look.text = palette.color(QPalette::Dark);
  return look;
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element != CE_MenuBarItem || !item) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // An open or pressed item counts as selected too, but a disabled one never does, so it keeps the
  // plain background.
  const bool selected = (item->state & (State_Selected | State_Sunken)) && (item->state & State_Enabled);
  const MenuBarItemLook look = MenuBarItemLookFor(item->palette, selected, item->state & State_Enabled);
  painter->save();
  painter->fillRect(item->rect, look.background);
  painter->setPen(look.text);
  painter->setFont(item->font);
  // Only the left and top edges move: an item at (10, 0) gets its caption at (15, 2).
  const QRect caption = item->rect.adjusted(kMenuBarCaptionOffset.x(), kMenuBarCaptionOffset.y(), 0, 0);
  painter->drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, item->text);
  painter->restore();
}

}  // namespace quendrel
