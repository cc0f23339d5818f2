/*
 * Pins the edge cases of the 16-bit geometry types: half-open containment, intersection that
 * counts touching, bounding boxes, wrapping arithmetic and conversion to SDL_Rect. Each test
 * builds its own values, so the tests share no state and can run in any order.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>

TEST(Size, AreaAndTextHoldTheLargestSize) {
  // 65535 * 65535 = 4294836225 fits an unsigned 32-bit result but would overflow a signed one.
  EXPECT_EQ(Size(65535, 65535).Area(), 4294836225u);
  EXPECT_EQ(Size(1080, 1920).Text(), "1080x1920");
  EXPECT_EQ(Size().Text(), "0x0");
}

TEST(Rect, ContainsLeftAndTopEdgesButNotRightAndBottom) {
  const Rect r(10, 10, 20, 20);
  EXPECT_TRUE(r.Contains(Point(10, 10)));
  // The right edge is 10 + 20 = 30 and is excluded, so 29 is the last column inside.
  EXPECT_TRUE(r.Contains(Point(29, 29)));
  EXPECT_FALSE(r.Contains(Point(30, 15)));
  EXPECT_FALSE(r.Contains(Point(15, 30)));
  EXPECT_FALSE(r.Contains(Point(9, 15)));
  // With no width, not even the rectangle's own corner is inside.
  EXPECT_FALSE(Rect(5, 5, 0, 7).Contains(Point(5, 5)));
}

TEST(Rect, ContainsSumsInFullWidth) {
  // x + w beyond 16 bits must not wrap to a small right edge.
  EXPECT_TRUE(Rect(32000, 0, 1000, 10).Contains(Point(32767, 5)));
}

TEST(Rect, IntersectsCountsSharedEdgesAndCorners) {
  const Rect a(0, 0, 10, 10);
  EXPECT_TRUE(a.Intersects(Rect(10, 0, 5, 5)));
  EXPECT_TRUE(a.Intersects(Rect(10, 10, 5, 5)));
  EXPECT_FALSE(a.Intersects(Rect(11, 0, 5, 5)));
  EXPECT_FALSE(a.Intersects(Rect(0, 11, 5, 5)));
  EXPECT_TRUE(Rect(-5, -5, 5, 5).Intersects(a));
}

TEST(Rect, IntersectsWhicheverOfInnerAndOuterIsAsked) {
  const Rect outer(0, 0, 100, 100);
  const Rect inner(40, 40, 10, 10);
  EXPECT_TRUE(outer.Intersects(inner));
  EXPECT_TRUE(inner.Intersects(outer));
}

TEST(Rect, BoundsOfTwoAndOfAList) {
  EXPECT_EQ(Rect(Rect(0, 0, 10, 10), Rect(20, 5, 10, 10)), Rect(0, 0, 30, 15));
  // Left is min(5, -3) = -3 and right is max(15, 1) = 15, so the width is 18; top 5 and bottom 15
  // give height 10.
  EXPECT_EQ(Rect(std::vector<Rect>{{5, 5, 10, 10}, {-3, 8, 4, 4}}), Rect(-3, 5, 18, 10));
}

TEST(Rect, ConvertsToAndFromSdlRectFieldByField) {
  SDL_Rect sdl{-4, 7, 300, 2};
  const Rect r(sdl);
  EXPECT_EQ(r, Rect(-4, 7, 300, 2));
  const SDL_Rect back = r.ToSDLRect();
  EXPECT_EQ(back.x, -4);
  EXPECT_EQ(back.y, 7);
  EXPECT_EQ(back.w, 300);
  EXPECT_EQ(back.h, 2);
  static_assert(sizeof(Rect) == sizeof(SDL_Rect));
}

TEST(Rect, EqualityComparesAllFourFields) {
  EXPECT_NE(Rect(1, 2, 3, 4), Rect(1, 2, 3, 5));
  EXPECT_NE(Rect(1, 2, 3, 4), Rect(0, 2, 3, 4));
  EXPECT_EQ(Rect(Point(1, 2), Size(3, 4)), Rect(1, 2, 3, 4));
}

TEST(Size, OnlyZeroByZeroIsEmpty) {
  EXPECT_TRUE(Size(0, 0).isEmpty());
  EXPECT_FALSE(Size(0, 1).isEmpty());
  EXPECT_FALSE(Size(1, 0).isEmpty());
}

TEST(Point, ArithmeticWrapsAtSixteenBits) {
  EXPECT_EQ(Point(32767, 0) + Point(1, 0), Point(-32768, 0));
  Point p(5, 5);
  p -= Point(7, -1);
  EXPECT_EQ(p, Point(-2, 6));
}

TEST(RectIncludePoint, FindsTheFirstAreaHoldingThePoint) {
  const std::vector<Rect> areas = {{0, 0, 10, 10}, {20, 0, 10, 10}, {20, 0, 50, 50}};
  using namespace std::placeholders;
  const auto it = std::find_if(areas.begin(), areas.end(), std::bind(RectIncludePoint(), _1, Point(25, 5)));
  // The third area holds (25, 5) too; index 1 shows that the earlier entry wins.
  EXPECT_EQ(it - areas.begin(), 1);
}
