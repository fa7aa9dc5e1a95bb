#pragma once

// The end of every run after the event loop and the application state are gone: the
// database connection leaves the process, then the log is closed, so whatever the
// connection's removal reports still reaches the log and "Closing log." is its last line.
namespace velorin::maingui {

void finishRun();

} // namespace velorin::maingui
