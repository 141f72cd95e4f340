// The client library's own translation unit (keeps the library non-empty while subsystems grow).
namespace kvt {
const char* BuildName() { return "kvt-client"; }
}  // namespace kvt
