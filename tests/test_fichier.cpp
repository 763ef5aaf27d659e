#include <gtest/gtest.h>
#include "simplexe.h"
TEST(A, B) {}
