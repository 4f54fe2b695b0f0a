#pragma once

// The mouse buttons a macro records: the event codes of a press and of a
// release and the names their events carry.
struct MouseButtonCodes
{
    int down;
    int up;
    const char *downName;
    const char *upName;
};

inline constexpr MouseButtonCodes leftButton { 513, 514, "Left Click Down", "Left Click Up" };
inline constexpr MouseButtonCodes middleButton { 519, 520, "Center Click Down", "Center Click Up" };
inline constexpr MouseButtonCodes rightButton { 516, 517, "Right Click Down", "Right Click Up" };

// The button whose press or release has this code; null for any other code.
inline const MouseButtonCodes *mouseButtonForCode(int code)
{
    for (const MouseButtonCodes *button : { &leftButton, &middleButton, &rightButton }) {
        if (code == button->down || code == button->up)
            return button;
    }
    return nullptr;
}
