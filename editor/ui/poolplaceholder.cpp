/*
 * Fills the panel edge to edge with a centred label of the pool's name; NodeCount calls the stored
 * function each time, so it must not be empty.
 */
#include "editor/ui/poolplaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quendrel {

PoolPlaceholder::PoolPlaceholder(const QString& name, std::function<int()> nodeCount, QWidget* parent)
    : PoolView(parent), nodeCount_(std::move(nodeCount)) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(name, this);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(label);
}

}  // namespace quendrel
