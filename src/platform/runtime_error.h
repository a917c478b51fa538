#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Run-time error numbers the program meets.
namespace err {
inline constexpr int InvalidArgument = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int OutOfStackSpace = 28;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPropertyArrayIndex = 381;
inline constexpr int PropertyReadOnly = 383;
inline constexpr int ObjectDoesNotSupport = 438;
inline constexpr int InvalidPicture = 481;
inline constexpr int ControlArrayElementMissing = 340;
inline constexpr int DialogCancelled = 32755;
}  // namespace err

// A run-time error: a number and a German description (Windows-1252 text).
class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(int number, std::string description);
    int number() const { return number_; }
    const std::string& description() const { return description_; }

  private:
    int number_;
    std::string description_;
};

// The runtime's own German description of an error number.
std::string errorDescription(int number);

// Throws the error with its standard description.
[[noreturn]] void raiseError(int number);
// Throws the error with a description of the caller's own.
[[noreturn]] void raiseError(int number, std::string description);

}  // namespace platform
