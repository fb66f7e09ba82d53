// Hollvar's rules seen from inside: added below once the walkthrough plays.
#include <gtest/gtest.h>
