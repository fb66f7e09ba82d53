// The art kit's drawings live beside this file, one concept each.
#include "artkit/palette.h"
