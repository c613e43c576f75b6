// The input is what arrives on one connection. Its requests are served, against settings that start out empty.

#include "fuzz/Harness.h"
#include "host/Activation/AppServiceSession.h"
#include "host/Wire/LineBuffer.h"
#include "host/Wire/WireForm.h"

namespace Orvex::Fuzz {
namespace {

namespace Wire = Host::Wire;

// The first newline must also be the last character: a second one inside the text would let the
// other side see two lines.
Wire::Answer ReadBack(std::string_view line, const Wire::RequestId& id) {
    Check(line.find('\n') == line.size() - 1, "An answer is one line");
    auto answer = Wire::ReadAnswer(line);
    Check(answer.Id == id, "An answer carries its request's id");
    return answer;
}

// The visitor for what ReadClientLine makes of a line. The session is kept between lines, so
// earlier requests affect later ones.
class Client {
public:
    void operator()(const Wire::Open& open) { _session = OpenService(open.Caller); }

    void operator()(const Wire::BadLine& line) const { ReadBack(Wire::FailureLine(line), line.Id); }

    void operator()(const Wire::Request& request) {
        // A request that comes before an opening is served too, by a session opened without a
        // caller.
        if (!_session) {
            _session = OpenService();
        }
        const auto response = _session->Send(request.Message).Message;
        // This holds both ways: a message without the key must get no response.
        Check(response.has_value() == request.Message.Contains("Command"), "Every command is answered");
        if (response) {
            const auto answer = ReadBack(Wire::AnswerLine(request.Id, *response), request.Id);
            Check(answer.Response.Message == response, "A response survives the wire");
        }
    }

    void HangUp() {
        if (_session) {
            const auto response = _session->Send({{"Command", "GetProfile"}}).Message;
            Check(response && response->TryGet<std::string>("Status") == "OK", "No request spoils the profile");
            // The session goes before its settings file, and the file goes so that the next input
            // starts without settings.
            _session.reset();
            Settle();
            std::filesystem::remove(LocalCache() / "settings.json");
        }
    }

private:
    std::unique_ptr<Host::AppServiceSession> _session;
};

} // namespace

void Feed(std::string_view input) {
    Host::LineBuffer lines;
    // Two appends let a line arrive in pieces. Of 7 bytes, 3 come first and then 4, wherever the
    // newlines are.
    lines.Append(input.substr(0, input.size() / 2));
    lines.Append(input.substr(input.size() / 2));
    lines.Finish();

    Client client;
    while (const auto line = lines.TakeLine()) {
        std::visit(client, Wire::ReadClientLine(*line));
        // The same line, had another package sent it in reply.
        Wire::ReadOpenAnswer(*line);
        Wire::ReadAnswer(*line);
    }
    client.HangUp();
}

} // namespace Orvex::Fuzz
