#pragma once

// One event of a macro (`macro`/`item`), in the macro file or bound into a profile.
struct macroEventInfo
{
    char mark[64];
    char delay[16];
    char type[16];
    char keyCode[16];
    char codeName[64];
    char operateExplain[64];
};
