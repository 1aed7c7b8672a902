#pragma once

// Registers the card-table views that scene and template files name.
class TableComponents {
  public:
    static void Register();
};
