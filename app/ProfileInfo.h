#pragma once

// The attributes of one profile entry (`config`) of a profile file.
struct ProfileInfo
{
    char index[8];
    char name[128];
    char proFileAppName[256];
    char proFileAppIco[256];
};
