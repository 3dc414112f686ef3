#pragma once
// A loaded sound, shared by every source that plays it; two loads of one path give the same clip.
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string path, int id, int generation, double length)
        : path(std::move(path)), id(id), generation(generation), length(length)
    {}

    const std::string& Path() const { return path; }
    // Seconds; 0 when the back end cannot tell.
    double Length() const { return length; }
    int Id() const { return id; }
    int Generation() const { return generation; }

private:
    std::string path;
    int id;
    int generation;
    double length;
};

}  // namespace engine
