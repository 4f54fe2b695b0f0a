#pragma once

// One key assignment of a profile (`config`/`macro`/`item`).
// operateType 0 to 9 are the PC functions, 19 to 34 the on-board functions.
struct customKeyInfo
{
    char keyCode[16];
    char keyChar[64];
    char operateType[8];
    char repeatNum[8];
    char mode[8];
    char Value[5120];
};
