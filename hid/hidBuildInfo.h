#pragma once

// Firmware key and value of one identified device that reported its build date.
struct hidBuildInfo
{
    char infoKey[128]; // query number "-" sections before the name without commas "," name
    char infoValue[128]; // version "---" build date
};
