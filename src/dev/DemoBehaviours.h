#pragma once

// Registers the demo scenes' behaviours (DemoLoadingScene, DemoHomeScene, DemoDialog)
// in the ComponentRegistry. Safe to call more than once.
void registerDemoBehaviours();
