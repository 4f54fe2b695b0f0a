/*
 * Declares the theme colour record from one list of key names, so the struct's fields and the
 * reader that fills them come from the same list. THEME_COLOR_KEYS takes a macro X and applies it
 * to every name in order. Here it declares one QString per key; the theme loader applies it to
 * read each key by its own name from the [ThemeColor] group. Adding, renaming or removing a line
 * therefore changes both the field and the INI key it is read from. Each name must be a valid
 * identifier and must match the theme files' key spelling exactly, since a key the file lacks
 * reads as empty text.
 */
#pragma once

#include <QString>

// The 68 keys of a theme file's [ThemeColor] group, in record order: 67 colours
// followed by the font family of the two text fonts.
#define THEME_COLOR_KEYS(X)                                                                                            \
    X(TextDefaultColor)                                                                                                \
    X(TextHoverColor)                                                                                                  \
    X(TextCheckedColor)                                                                                                \
    X(AllBgColor)                                                                                                      \
    X(AllThemeColor)                                                                                                   \
    X(MainWidgetBgColor)                                                                                               \
    X(MainWidgetBorderColor)                                                                                           \
    X(MainWidgetTitleColorStart)                                                                                       \
    X(MainWidgetTitleColorStop)                                                                                        \
    X(HomeBgColor)                                                                                                     \
    X(HomeScrollBarBgColor)                                                                                            \
    X(HomeDeviceItemBgColor)                                                                                           \
    X(HomeDeviceItemBorderColor)                                                                                       \
    X(HomeDeviceItemProductTextColor)                                                                                  \
    X(HomeDeviceItemNameTextColor)                                                                                     \
    X(MacroBorderColor)                                                                                                \
    X(MacroLeftBgColor)                                                                                                \
    X(MacroCenterBgColor)                                                                                              \
    X(MacroRightBgColor)                                                                                               \
    X(MacroListItemTextColor)                                                                                          \
    X(MacroListItemSelectedColor)                                                                                      \
    X(MacroListItemHoverColor)                                                                                         \
    X(DeviceBorderColor)                                                                                               \
    X(DeviceLeftBgColor)                                                                                               \
    X(DeviceCenterBgColor)                                                                                             \
    X(DeviceRightBgColor)                                                                                              \
    X(DeviceKeyClickedColor)                                                                                           \
    X(DeviceKeyHaveCustomColor)                                                                                        \
    X(DeviceLeftAreaItemHoverColor)                                                                                    \
    X(DeviceLeftAreaItemSelectedColor)                                                                                 \
    X(DeviceLeftAreaItemTextDefaultColor)                                                                              \
    X(DeviceLeftAreaItemTextSelectedColor)                                                                             \
    X(DeviceControlDefaultColor)                                                                                       \
    X(DeviceControlHoverColor)                                                                                         \
    X(DeviceListAreaDefaultBgColor)                                                                                    \
    X(DeviceListItemHoverBgColor)                                                                                      \
    X(DeviceListItemHorizontalBgColor)                                                                                 \
    X(DeviceColorToolSliderTextColor)                                                                                  \
    X(DeviceColorToolSliderTopColor)                                                                                   \
    X(DeviceColorToolSliderBottomColor)                                                                                \
    X(DeviceBottomBgColor)                                                                                             \
    X(DeviceOnboardBgColor)                                                                                            \
    X(DeviceOnboardButColor)                                                                                           \
    X(DeviceOnboardButDefaultTextColor)                                                                                \
    X(DeviceSoftkeyboardButColor)                                                                                      \
    X(DeviceSoftkeyboardButDefaultTextColor)                                                                           \
    X(DeviceMouseBgColor)                                                                                              \
    X(DeviceMouseDrawLineColor)                                                                                        \
    X(DeviceMouseDrawEllipseColor)                                                                                     \
    X(DeviceMouseLeftKeyTextColor)                                                                                     \
    X(DeviceMouseDrawLineLeftKeyColor)                                                                                 \
    X(DeviceMouseDrawEllipseLeftKeyColor)                                                                              \
    X(DeviceMouseDpiConfigItemHoverColor)                                                                              \
    X(DeviceMouseDpiConfigItemSelectedColor)                                                                           \
    X(SettingsTitleColorStart)                                                                                         \
    X(SettingsTitleColorStop)                                                                                          \
    X(SettingsBgColor)                                                                                                 \
    X(SettingsBorderColor)                                                                                             \
    X(SettingsControlBorderColor)                                                                                      \
    X(SettingsControlDefaultColor)                                                                                     \
    X(SettingsControlHoverBgColor)                                                                                     \
    X(SettingsControlSelectedBgColor)                                                                                  \
    X(UpgradeBgColor)                                                                                                  \
    X(UpgradeBorderColor)                                                                                              \
    X(UpgradeItemBorderColor)                                                                                          \
    X(UpgradeProgressBarTopColor)                                                                                      \
    X(UpgradeProgressBarBottomColor)                                                                                   \
    X(TextFont)

// The colours of one theme. Each colour field holds three or four
// comma-separated decimal components; TextFont holds a font family name.
// An empty text stands for a key the theme file lacks.
struct ThemeColor
{
// Each name becomes a QString member spelled exactly like its key, e.g. X(HomeBgColor) gives
// QString HomeBgColor, so the field order follows the list order. Every field starts as an empty
// string, which is what the loader's fresh record holds before any key is read. The macro is
// undefined right after use so the name stays free for other expansions. TextFont is in the list
// too, so any code applying X to every key treats it like a colour unless it handles it
// separately.
#define THEME_COLOR_FIELD(name) QString name;
    // keyCount is written out as 68 rather than counted from the list: 67 colours plus TextFont. A
    // key added or removed needs that number changed by hand.
    THEME_COLOR_KEYS(THEME_COLOR_FIELD)
#undef THEME_COLOR_FIELD

    static constexpr int keyCount = 68;
};
