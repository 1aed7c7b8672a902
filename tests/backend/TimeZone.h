#pragma once

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

// Sets the process's time zone (a POSIX TZ rule, so no zone database is needed) for
// the life of the object.
class TimeZone {
  public:
    explicit TimeZone(const char* rule) {
        if (const char* old = getenv("TZ"))
            previous_ = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};
