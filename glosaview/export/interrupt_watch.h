#ifndef GLOSAVIEW_EXPORT_INTERRUPT_WATCH_H
#define GLOSAVIEW_EXPORT_INTERRUPT_WATCH_H

#include <csignal>

namespace glosaview {

// While it lives, Ctrl-C, SIGTERM and SIGHUP no longer end the program:
// they are noted for the work at hand to notice between its steps, so
// that it can leave nothing half done. The handlers before it come back
// when it ends. One at a time.
class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  bool Requested() const;

 private:
  struct sigaction Before[3] = {};
};

}  // namespace glosaview

#endif
