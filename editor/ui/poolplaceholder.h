#pragma once
// Placeholder for a pool tree that is not built yet: a panel showing the pool's name. Its node
// count comes from the project (category roots plus one node per entry).
#include <functional>

#include "editor/ui/poolview.h"

namespace quendrel {

class PoolPlaceholder : public PoolView {
  Q_OBJECT
public:
  PoolPlaceholder(const QString& name, std::function<int()> nodeCount, QWidget* parent = nullptr);
  int NodeCount() const override { return nodeCount_(); }

private:
  std::function<int()> nodeCount_;
};

}  // namespace quendrel
