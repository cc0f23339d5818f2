/*
 * Checks that an exception's text goes to stderr behind a fixed prefix and that null prints as
 * empty text.
 */
#include "engine/error.h"

#include <gtest/gtest.h>

TEST(Error, ExceptPrintsTheTextAndThrows) {
  testing::internal::CaptureStderr();
  EXPECT_THROW(Error::Except("get event: SDL_QUIT"), Error::Exception);
  EXPECT_THROW(Error::Except(nullptr), Error::Exception);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "exception: get event: SDL_QUIT\nexception: \n");
}
