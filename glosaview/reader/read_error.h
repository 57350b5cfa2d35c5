#ifndef GLOSAVIEW_READER_READ_ERROR_H
#define GLOSAVIEW_READER_READ_ERROR_H

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace glosaview {

// A file that cannot be read as what it should be: which file, where in it
// (a byte offset, or nothing when the whole file is at fault) and what is
// wrong. what() is the line shown to the user, in UTF-8.
class ReadError : public std::exception {
 public:
  ReadError(std::string fileName, std::optional<int64_t> offset, std::string problem);

  const char* what() const noexcept override { return Line.c_str(); }
  const std::string& FileName() const { return File; }
  std::optional<int64_t> Offset() const { return At; }
  const std::string& Problem() const { return What; }

 private:
  std::string File;
  std::optional<int64_t> At;
  std::string What;
  std::string Line;
};

}  // namespace glosaview

#endif
