#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"

namespace qelvani::test {
namespace {

TEST(Fish, EveryVariantFires) { expectEveryVariantFires("fish"); }

}  // namespace
}  // namespace qelvani::test
