#pragma once

// Registers the services' scene components (the back-end facades, the cloud host and
// the adverts' development screen) under their class names, for scene and template
// files. Safe to call more than once.
class ServicesComponents {
  public:
    static void Register();
};
