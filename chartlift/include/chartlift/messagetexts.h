// The graph layer's message texts, for the converter's table of diagnostic codes, which gives
// each its code; the layer itself keeps using them through its own header.
#pragma once

#include "../../src/messages.h"
