#pragma once
// Faults the test-control interface arms per path for the next N requests: a dropped connection, a
// delay, an HTTP status, the garbage bodies and any answer code. Thread-safe.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct Fault {
    enum class Kind { Drop, Delay, Status, NotBase64, RandomBase64, CipherNotJson, NoCode, DataString, Code };
    Kind kind = Kind::Drop;
    int count = 1;
    int delayMs = 0;
    int status = 500;
    int code = 0;
    std::string message;
};

class FaultInjector {
public:
    // From {"path", "kind", "count", "delayMs", "status", "code", "message"}; path "*" arms every path.
    // False with the reason in error on a bad description.
    bool Arm(std::string_view json, std::string& error);
    void Clear();
    // The fault for this request, counted down; none when nothing is armed for the path.
    std::optional<Fault> Take(const std::string& path);

private:
    std::mutex mutex;
    std::unordered_map<std::string, Fault> faults;
};
