#pragma once

// The six comma-separated sections of the LCD product text (reply 0x26);
// section6 is the LCD firmware version.
struct LcdProductInfo
{
    char section1[64] = {};
    char section2[64] = {};
    char section3[64] = {};
    char section4[64] = {};
    char section5[128] = {};
    char section6[64] = {};
};
