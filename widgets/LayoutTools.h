#pragma once

class QLayout;

// Takes every item but the last (the closing spacer) out of a list layout;
// their widgets are hidden at once and deleted later.
void clearLayoutKeepingLast(QLayout *layout);
