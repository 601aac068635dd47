/*
 * Keeps a room's flags in one block and its scripts in a sparse map, both indexed by Key.
 * Non-const access creates storage on demand, except FindScript; const access never does, so plain
 * reads belong on a const Walkmap.
 */
#include "engine/world/walkmap.h"

namespace quenplay {

namespace {

const WalkmapCell kBlockedCell{};
const StringList kNoScript;

}  // namespace

Walkmap::Walkmap(const Walkmap& other) : scripts_(other.scripts_) {
  if (other.cells_) cells_ = std::make_unique<Cells>(*other.cells_);
}

Walkmap& Walkmap::operator=(const Walkmap& other) {
  if (this != &other) {
    // The deep copy comes first, so if allocating it throws, this grid still has its old contents.
    Walkmap copy(other);
    *this = std::move(copy);
  }
  return *this;
}

WalkmapCell& Walkmap::cell(int x, int y) {
  if (!InRange(x, y)) {
    // Reset on every call, so a value written through an earlier out-of-range reference is not
    // read back.
    scratch_ = WalkmapCell{};
    return scratch_;
  }
  if (!cells_) cells_ = std::make_unique<Cells>();  // every cell starts blocked
  return (*cells_)[Key(x, y)];
}

const WalkmapCell& Walkmap::cell(int x, int y) const {
  if (!InRange(x, y) || !cells_) return kBlockedCell;
  return (*cells_)[Key(x, y)];
}

WalkmapCell* Walkmap::EditColumn(int x) {
  if (x < 1 || x > kWidth) return nullptr;
  if (!cells_) cells_ = std::make_unique<Cells>();
  // Key(2, 1) is 96, so column 2 covers indexes 96 to 191.
  return cells_->data() + Key(x, 1);
}

StringList& Walkmap::script(int x, int y) {
  if (!InRange(x, y)) {
    scratchScript_.clear();
    return scratchScript_;
  }
  return scripts_[Key(x, y)];
}

const StringList& Walkmap::script(int x, int y) const {
  if (!InRange(x, y)) return kNoScript;
  const auto found = scripts_.find(Key(x, y));
  return found == scripts_.end() ? kNoScript : found->second;
}

StringList* Walkmap::FindScript(int x, int y) {
  if (!InRange(x, y)) return nullptr;
  const auto found = scripts_.find(Key(x, y));
  return found == scripts_.end() ? nullptr : &found->second;
}

void Walkmap::Clear() {
  cells_.reset();
  scripts_.clear();
}

std::size_t Walkmap::AllocatedBytes() const {
  std::size_t total = cells_ ? sizeof(Cells) : 0;
  // Estimated per map entry: key, list object and four pointers of node overhead, without the
  // list's contents.
  total += scripts_.size() * (sizeof(std::size_t) + sizeof(StringList) + 4 * sizeof(void*));
  return total;
}

}  // namespace quenplay
