// Imported files: a profile, macro or on-board configuration file is taken in
// through the store's own functions, the way the pages import them, into
// files of a temporary folder, and what was imported is read back.
#include "FuzzSupport.h"
#include "IndexNameList.h"
#include "ProfileInfo.h"
#include "colorInfoData.h"
#include "customKeyInfo.h"
#include "dpiInfoData.h"
#include "macroEventInfo.h"
#include "xmlInterface.h"

#include <list>
#include <string>

namespace {

xmlInterface *g_xml = nullptr;
std::string g_source;
std::string g_profiles;
std::string g_macros;
std::string g_layers[3];

// Everything a page reads of an imported profile.
void readProfile(const std::string &path, const char *key)
{
    ProfileInfo info;
    g_xml->readProfileInfo(path, key, info);
    std::list<std::string> codes;
    g_xml->readKeyCodeList(path, key, codes);
    for (const std::string &code : codes) {
        customKeyInfo item;
        g_xml->readKeyItem(path, key, code.c_str(), item);
    }
    char f1[8], f2[8], f3[8], f4[8];
    g_xml->readFeatures(path, key, f1, f2, f3, f4);
    int32_t light = 0, keyboard = 0;
    g_xml->readSleepTime(path, key, light, keyboard);
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData data;
        g_xml->readLightItem(path, key, zone, 0, data);
        g_xml->getLightUsingIndex(path, key, zone);
    }
    std::list<dpiInfoData> dpi;
    g_xml->readDpiItems(path, key, dpi);
    std::list<CustomLedInfo> schemes;
    g_xml->readCustomLedList(path, key, schemes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    g_xml = new xmlInterface;
    const std::string dir = FuzzSupport::workDir().toStdString();
    g_source = dir + "/import.xml";
    g_profiles = dir + "/tavrinProFile.xml";
    g_macros = dir + "/tavrinMacro.xml";
    for (int i = 0; i < 3; ++i)
        g_layers[i] = dir + "/layer" + std::to_string(i) + ".xml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::writeFile(QStringLiteral("import.xml"), data, size);
    g_xml->createXmlFile(g_profiles);
    g_xml->addProfile(g_profiles, "1", "Profile 1", "", "", 0);
    g_xml->createXmlFile(g_macros);
    for (const std::string &layer : g_layers)
        g_xml->createXmlFile(layer);

    // A profile: the last profile of each kind of device becomes a new profile.
    bool imported = false;
    for (int kind : { 0, 1 })
        imported = g_xml->importLastProfileAsNew(g_profiles, g_source, kind) || imported;
    IndexNameList theirs;
    g_xml->readProfileList(g_source, theirs);
    if (imported) {
        IndexNameList own;
        g_xml->readProfileList(g_profiles, own);
        for (const auto &pair : own)
            readProfile(g_profiles, pair.first.c_str());
    }

    // A macro: its events are taken only whole.
    IndexNameList macros;
    g_xml->readMacroList(g_source, macros);
    if (!macros.empty()) {
        MacroInfo info;
        g_xml->readMacroInfo(g_source, macros.back().first.c_str(), info);
        std::list<macroEventInfo> events;
        if (g_xml->readMacroItemsWhole(g_source, macros.back().first.c_str(), events)
            && g_xml->addMacro(g_macros, "1", "Imported") && !events.empty()) {
            g_xml->addMacroItems(g_macros, events, "1");
            std::list<macroEventInfo> back;
            g_xml->readMacroItems(g_macros, "1", back);
        }
    }

    // An on-board configuration: its first three entries become the layers.
    int layer = 0;
    for (const auto &pair : theirs) {
        if (layer > 2)
            break;
        if (g_xml->importElementAsNew(g_layers[layer], g_source, pair.first.c_str()))
            readProfile(g_layers[layer], "1");
        ++layer;
    }
    if (!theirs.empty())
        g_xml->importElementWithIndex(g_layers[0], 2, g_source, theirs.front().first.c_str());
    return 0;
}
