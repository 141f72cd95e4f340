#pragma once
// The program's logging shim: every log call of the client goes here and does nothing, so log
// texts are never shown or stored. Only the developer key aids write to the engine log.
#include <string>

class Debug {
 public:
  template <class... A> static void Log(const A&...) {}
  template <class... A> static void LogError(const A&...) {}
  template <class... A> static void LogWarning(const A&...) {}
  template <class... A> static void DrawLine(const A&...) {}
  template <class... A> static void DrawRay(const A&...) {}
  static void Assert(bool) {}
  template <class A> static void DebugLogCutMaxString(const A&, int) {}
  static bool isDebugBuild();
};
