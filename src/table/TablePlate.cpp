/*
 * Shows a plate by unfolding it vertically, or hides it at once.
 */
#include "table/TablePlate.h"

#include "platform/core/Tweens.h"

void TablePlate::Show(const Ref<View>& panel, const Ref<Text>& label, const std::string& value) {
    if (!panel)
        return;
    panel->setActive(true);
    // Only the height is flattened; the width keeps its scale.
    panel->setLocalScale({panel->localScale().x, 0});
    if (label)
        label->setText(value);
    Tweens::scaleYTo(panel, 1, kUnfoldSeconds);
}

void TablePlate::Hide(const Ref<View>& panel) {
    if (panel)
        panel->setActive(false);
}
