#pragma once

#include <SDL_keysym.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/local_event.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/slider_bar.h"

namespace Interface {
// A scrolling list over a vector that the caller owns and keeps alive and unchanged in size while
// the list shows it (the caller sets the content again after removing an item). The concrete lists
// draw the rows and the background and say what a click means. Every change hides the mouse
// cursor; the owner's loop then redraws the list, shows the cursor and flips.
template <typename T>
class ListBox {
 public:
  explicit ListBox(const Point& origin = Point()) : origin_(origin) {}
  virtual ~ListBox() = default;
  ListBox(const ListBox&) = delete;
  ListBox& operator=(const ListBox&) = delete;

  virtual void RedrawItem(const T& item, int16_t x, int16_t y, bool current) = 0;
  virtual void RedrawBackground(const Point& origin) = 0;
  // After the Up or the Down key made another item current.
  virtual void HandleCurrentUp() = 0;
  virtual void HandleCurrentDown() = 0;
  // A left click on the item already current: the confirming second click.
  virtual void HandleCurrentClick(T& item) = 0;
  // A left click made the item current.
  virtual void HandleItemClick(T& item) = 0;
  // The right button is pressed on the item.
  virtual void HandleItemPressRight(T& item) = 0;

  void SetPageUpButton(ICN::icn_t icn, uint16_t frame_up, uint16_t frame_down, const Point& pos) {
    page_up_.SetSprite(icn, frame_up, frame_down);
    page_up_.SetPos(pos);
  }
  void SetPageDownButton(ICN::icn_t icn, uint16_t frame_up, uint16_t frame_down, const Point& pos) {
    page_down_.SetSprite(icn, frame_up, frame_down);
    page_down_.SetPos(pos);
  }
  void SetSplitter(const Surface& thumb, const Rect& track) {
    splitter_.SetVertical(1);
    splitter_.SetSprite(thumb);
    splitter_.SetArea(track);
  }
  void SetRowsPerPage(uint8_t rows) { rows_per_page_ = rows; }
  void SetItemArea(const Rect& area) { area_ = area; }
  void SetHotKeys(bool on) { hot_keys_ = on; }

  // The first item becomes current (none in an empty list) and the top.
  void SetContent(std::vector<T>& content) {
    content_ = &content;
    current_ = content.empty() ? std::nullopt : std::optional<size_t>(0);
    top_ = 0;
    splitter_.SetRange(0, uint16_t(LastTop()));
  }
  // The first item equal to value becomes current, scrolled into view; nothing for a value not there.
  void SetCurrent(const T& value) {
    if (!content_) return;
    const auto found = std::find(content_->begin(), content_->end(), value);
    if (found == content_->end()) return;
    current_ = size_t(found - content_->begin());
    if (!isVisible(*current_)) top_ = std::min(*current_, LastTop());
    splitter_.MoveTo(uint16_t(top_));
  }
  // Null while no item is current.
  T* GetCurrent() { return content_ && current_ ? &(*content_)[*current_] : nullptr; }

  // Draws the list; no flip.
  void Redraw() {
    Cursor::Get().Hide();
    RedrawBackground(origin_);
    page_up_.Redraw();
    page_down_.Redraw();
    splitter_.Redraw();
    if (!content_) return;
    for (size_t row = 0; row < rows_per_page_ && top_ + row < content_->size(); ++row)
      RedrawItem((*content_)[top_ + row], area_.x, int16_t(area_.y + area_.h * row / rows_per_page_),
                 current_ == top_ + row);
  }

  // One pass of input; true when it acted on something.
  bool QueueEventProcessing() {
    FollowLeftPress(page_up_);
    FollowLeftPress(page_down_);
    if (!content_) return false;
    if (QueuePaging() || QueueArrowKeys() || QueueWheel()) return true;
    if (!LocalEvent::Get().MousePressLeft(splitter_.GetArea()) || content_->size() <= rows_per_page_)
      return QueueItemMouse();
    return QueueThumbDrag();
  }

 protected:
  // The page buttons and keys.
  bool QueuePaging() {
    LocalEvent& le = LocalEvent::Get();
    if ((le.MouseClickLeft(page_up_.GetArea()) || (hot_keys_ && le.KeyPress(SDLK_PAGEUP))) && top_ > 0) {
      Cursor::Get().Hide();
      top_ = top_ > rows_per_page_ ? top_ - rows_per_page_ : 0;
      splitter_.MoveTo(uint16_t(top_));
      return true;
    }
    if ((le.MouseClickLeft(page_down_.GetArea()) || (hot_keys_ && le.KeyPress(SDLK_PAGEDOWN))) &&
        top_ + rows_per_page_ < content_->size()) {
      Cursor::Get().Hide();
      top_ = std::min(top_ + rows_per_page_, LastTop());
      splitter_.MoveTo(uint16_t(top_));
      return true;
    }
    return false;
  }

  // Up and down move the current item, scrolling it into view.
  bool QueueArrowKeys() {
    LocalEvent& le = LocalEvent::Get();
    if (!hot_keys_ || !current_ ||
        !((le.KeyPress(SDLK_UP) && *current_ > 0) || (le.KeyPress(SDLK_DOWN) && *current_ + 1 < content_->size())))
      return false;
    Cursor::Get().Hide();
    const bool up = le.KeyPress(SDLK_UP);
    current_ = up ? *current_ - 1 : *current_ + 1;
    if (!isVisible(*current_)) top_ = std::min(*current_, LastTop());
    splitter_.MoveTo(uint16_t(top_));
    if (up)
      HandleCurrentUp();
    else
      HandleCurrentDown();
    return true;
  }

  // The wheel over the items or the scroll bar moves the list by one row.
  bool QueueWheel() {
    LocalEvent& le = LocalEvent::Get();
    if ((le.MouseWheelUp(area_) || le.MouseWheelUp(splitter_.GetArea())) && top_ > 0) {
      Cursor::Get().Hide();
      --top_;
      splitter_.StepBack();
      return true;
    }
    if ((le.MouseWheelDn(area_) || le.MouseWheelDn(splitter_.GetArea())) && top_ < LastTop()) {
      Cursor::Get().Hide();
      ++top_;
      splitter_.StepForward();
      return true;
    }
    return false;
  }

  // A left click chooses an item or acts on the current one; a right press asks about one.
  bool QueueItemMouse() {
    LocalEvent& le = LocalEvent::Get();
    if (content_->empty()) return false;
    if (le.MouseClickLeft(area_)) {
      const std::optional<size_t> item = ItemAt(le.GetMouseReleaseLeft());
      Cursor::Get().Hide();
      if (!item) return false;
      if (current_ == item) {
        HandleCurrentClick((*content_)[*item]);
      } else {
        current_ = item;
        HandleItemClick((*content_)[*item]);
      }
      return true;
    }
    if (le.MousePressRight(area_)) {
      // The press lies on the list, but the row follows the mouse, which may have left it.
      const std::optional<size_t> item = ItemAt(le.GetMouseCursor());
      Cursor::Get().Hide();
      if (!item) return false;
      HandleItemPressRight((*content_)[*item]);
      return true;
    }
    return false;
  }

  // Dragging the thumb of a list longer than a page; a thumb that cannot move takes no drag.
  bool QueueThumbDrag() {
    const uint16_t step = splitter_.GetStep();
    if (step == 0) return false;
    Cursor::Get().Hide();
    const int offset = LocalEvent::Get().GetMouseCursor().y - splitter_.GetArea().y;
    const int index =
        std::clamp(offset * SliderBar::kStepPerPixel / step, int(splitter_.GetMin()), int(splitter_.GetMax()));
    top_ = size_t(index);
    splitter_.MoveTo(uint16_t(index));
    return true;
  }

  // The top of the last full page; 0 for a list that fits in one.
  size_t LastTop() const {
    const size_t size = content_ ? content_->size() : 0;
    return size > rows_per_page_ ? size - rows_per_page_ : 0;
  }
  bool isVisible(size_t index) const { return index >= top_ && index < top_ + rows_per_page_; }
  // The item of a visible row under a point of the item area; none past the end or off the rows.
  std::optional<size_t> ItemAt(const Point& pos) const {
    if (!area_.Contains(pos) || area_.h == 0) return std::nullopt;
    const size_t row = size_t(rows_per_page_) * size_t(pos.y - area_.y) / area_.h;
    if (row >= rows_per_page_ || top_ + row >= content_->size()) return std::nullopt;
    return top_ + row;
  }

  Point origin_;
  Rect area_{-1, -1, 0, 0};
  SpriteButton page_up_;
  SpriteButton page_down_;
  SliderBar splitter_;
  uint8_t rows_per_page_ = 0;
  bool hot_keys_ = true;
  std::vector<T>* content_ = nullptr;  // not owned
  std::optional<size_t> current_;
  size_t top_ = 0;  // the first visible item; the splitter's index
};
}  // namespace Interface
