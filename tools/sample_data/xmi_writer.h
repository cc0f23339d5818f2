#pragma once

#include <cstdint>
#include <vector>

#include "agg_writer.h"

namespace SampleData {

// An XMI music file with one sequence: a FORM XDIR head, then CAT XMID with
// one FORM XMID of a TIMB and an EVNT chunk. Every note carries its own
// duration; the stream has no note-offs.
class XmiWriter {
 public:
  void Program(uint8_t channel, uint8_t program);
  // Starts a note now; it ends on its own after duration ticks.
  void Note(uint8_t channel, uint8_t key, uint8_t velocity, uint32_t duration);
  // Lets time pass before the next event.
  void Wait(uint32_t ticks);
  Bytes Build() const;

 private:
  void Flush();

  Bytes events_;
  std::vector<uint8_t> programs_;
  uint32_t pending_ = 0;
};

// The variable-length number of the event stream: seven bits a byte, high first.
void PutVarLen(Bytes& out, uint32_t value);

}  // namespace SampleData
