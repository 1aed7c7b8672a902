#pragma once

// Makes the baccarat table's components known to scene and template files.
class BaccaratComponents {
  public:
    static void Register();
};
