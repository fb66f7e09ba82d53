#pragma once
// Backgrounds of the host's pages, 800 x 480.
#include "rt/graphics.h"

namespace host::art {

rt::Graphics loadingPage();
rt::Graphics titlePage();
rt::Graphics gridPage();
rt::Graphics levelLoadingPage();

}  // namespace host::art
