#pragma once

// Registers the engine's own components (Text, Image, Button, Slider, Toggle,
// ToggleGroup, ScrollView, InputField, SortingOverride, LayoutGroup) in the
// ComponentRegistry under their class names, for scene and template files. Safe to
// call more than once.
void registerBuiltinComponents();
