/*
 * Builds DeviceSpec values from a fixed table of models. modelNames lists the table's names in
 * table order. model fills a spec from the row whose name matches exactly, or builds a generic
 * keyboard when none does. The table is a function-local static, built on the first call and
 * shared by later ones. Only the two LCD models get entries in the spec's data map.
 */
#include "hidsim.h"

#include <vector>

namespace hidsim {

namespace {

// One row of the table. The strings point at literals, and model copies them into the spec's
// std::string fields.
struct CatalogueEntry
{
    const char *model;
    uint16_t vid;
    uint16_t pid;
    const char *product;
    int hidType;
    bool isReceiver;
    const char *identity;
    const char *buildDate;
    const char *serial;
};

// The keyboards of the device-model list, the receiver and the mouse.
const std::vector<CatalogueEntry> &catalogue()
{
    // Built once on first use; C++ makes that initialisation safe when several threads call at the
    // same time. KBD104BTRGB and KBD082BTRGB share vid 0x2E88 and pid 0xB30A, so only their
    // identity, build date and serial tell them apart.
    static const std::vector<CatalogueEntry> entries = {
        { "KBD101RGB", 0x0416, 0xB23C, "Gaming Keyboard", 0, false, "NUC121,B,K,V,KBD101RGB,V1.05",
            "Dec  4 2020,09:30:00", "0416B23C000000000000000000000101" },
        { "KBD100RGB", 0x0416, 0xC345, "Gaming Keyboard", 0, false, "CHIP,B,K,V,KBD100RGB,V1.2", "Jan  5 2023,10:11:12",
            "0416C345000000000000000000000100" },
        { "Dongle", 0x1FC9, 0xE8D8, "Dongle", 0, true, "QN9080,D,R,V,Dongle,V2.01", "Jun  9 2022,16:00:01",
            "1FC9E8D8000000000000000000000001" },
        { "KBD155BTRGB", 0x1FC9, 0xE8C7, "Wireless Keyboard", 0, false, "QN9080,B,K,V,KBD155BTRGB,V3.10",
            "Jun  9 2022,15:20:33", "1FC9E8C7000000000000000000000155" },
        { "KBD157BTRGB", 0x0C45, 0x7043, "Wireless Keyboard", 0, false, "M252,S,K,V,KBD157BTRGB,V1.07",
            "Jun 13 2022,11:02:45", "0C457043000000000000000000000157" },
        { "KBD156BTRGB", 0x0C45, 0xB12B, "Wireless Keyboard", 0, false, "M252,S,K,V,KBD156BTRGB,V1.01",
            "Nov 10 2022,18:45:09", "0C45B12B000000000000000000000156" },
        { "MSD001", 0x0C45, 0xA21C, "Gaming Mouse", 1, false, "MSD,M,O,V,MSD001,V1.00", "Mar 15 2023,08:00:00",
            "0C45A21C000000000000000000000001" },
        { "KBD104BTRGB", 0x2E88, 0xB30A, "Wireless Keyboard", 0, false, "QN9080,B,K,V,KBD104BTRGB,V1.02",
            "Mar  2 2022,14:10:05", "1FC9E8C7000000000000000000000104" },
        { "KBD082BTRGB", 0x2E88, 0xB30A, "Wireless Keyboard", 0, false, "QN9080,B,K,V,KBD082BTRGB,V1.04",
            "Apr 21 2022,09:12:40", "1FC9E8C7000000000000000000000082" },
    };
    return entries;
}

} // namespace

std::vector<std::string> modelNames()
{
    std::vector<std::string> names;
    // Names come out in table order.
    for (const CatalogueEntry &entry : catalogue())
        names.emplace_back(entry.model);
    return names;
}

DeviceSpec model(const std::string &name)
{
    // The manufacturer is set before the search, so catalogued and unknown names both get it.
    // interfaceCount, configInterface, battery and the other fields not set here keep their
    // DeviceSpec defaults: 3 interfaces, configuration on interface 2.
    DeviceSpec spec;
    spec.model = name;
    spec.manufacturer = "Tavrin Devices";
    for (const CatalogueEntry &entry : catalogue()) {
        // The match is exact and case-sensitive, and the first matching row wins.
        if (name != entry.model)
            continue;
        spec.vid = entry.vid;
        spec.pid = entry.pid;
        spec.product = entry.product;
        spec.hidType = entry.hidType;
        spec.isReceiver = entry.isReceiver;
        spec.identity = entry.identity;
        spec.buildDate = entry.buildDate;
        spec.serial = entry.serial;
        if (name == "KBD104BTRGB" || name == "KBD082BTRGB") {
            // A 160 x 96 LCD: brightness 2 of 0..4, colour 255,49,53, GIF
            // speed 2 of 0..4 (see answerLcdConfig and answerLcdProductInfo).
            spec.data["lcdConfig"] = { 2, 255, 49, 53, 2, 0, 160, 0, 96, 5, 5 };
            // For KBD104BTRGB this gives LCD,IPS,SPI,RGB565,KBD104BTRGB,V5.00.01, stored byte for
            // byte with no terminating zero.
            const std::string product = "LCD,IPS,SPI,RGB565," + name + ",V5.00.01";
            spec.data["lcdProduct"] = std::vector<uint8_t>(product.begin(), product.end());
        }
        return spec;
    }
    // Fallback for a name not in the table. For example, model("X1") gives identity
    // GEN,B,K,V,X1,V1.00, hidType 0 and no receiver, with the same vid and pid as the KBD100RGB
    // row.
    spec.vid = 0x0416;
    spec.pid = 0xC345;
    spec.product = "Keyboard";
    spec.identity = "GEN,B,K,V," + name + ",V1.00";
    spec.buildDate = "Jan  1 2024,00:00:00";
    spec.serial = "00000000000000000000000000000000";
    return spec;
}

} // namespace hidsim
