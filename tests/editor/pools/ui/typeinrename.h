#pragma once
// Types a text into the in-place editor of a pool view and confirms it with Return.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/pools/ui/poolpanel.h"

namespace quendrel::testing_pools {

inline void TypeInRename(PoolPanel& view, const QString& text) {
  auto* editor = view.tree()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits on a queued call and deletes its editor later.
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(view.tree()->Renaming());
}

}  // namespace quendrel::testing_pools
