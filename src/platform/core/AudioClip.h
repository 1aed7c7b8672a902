#pragma once

#include <string>

// A loaded sound, music or effect.
class AudioClip {
  public:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}
    virtual ~AudioClip() = default;
    const std::string& name() const { return name_; }

  private:
    std::string name_;
};
