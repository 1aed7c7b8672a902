#pragma once

// Registers the services' scene components (the back-end facades, the cloud host and
// the banner sample) under their class names, for scene and template files. Safe to
// call more than once.
class ServicesComponents {
  public:
    static void Register();
};
