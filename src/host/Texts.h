#pragma once

#include <string>
#include <string_view>

class GameHost;

// Texts by string id through the host, "{0}" filled with a value, and plain numbers:
// the one way every game and dialog words what it shows.
class Texts {
  public:
    explicit Texts(GameHost& host) : host_(host) {}

    std::string get(int id) const;
    // The text of id with every "{0}" replaced by value.
    std::string fill(int id, std::string_view value) const;

    // Every "{0}" of pattern replaced by value (a value holding "{0}" is not refilled).
    static std::string Fill(std::string_view pattern, std::string_view value);
    // The shortest plain decimal form: 10 as "10", 2.5 as "2.5", never an exponent;
    // not a finite number, and -0, as "0".
    static std::string PlainNumber(float value);

  private:
    GameHost& host_;
};
