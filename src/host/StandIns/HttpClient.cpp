/*
 * Sends one HTTP POST for each call through a libcurl that is loaded at run time. The first
 * transfer loads the library and looks up its functions, which later transfers share. A transfer
 * sets all its options when constructed, then performs the request and returns the status and the
 * start of the body. A libcurl failure becomes an exception, whereas an HTTP error status is an
 * ordinary response.
 */
#include "host/StandIns/HttpClient.h"

#include "base/Format.h"
#include "base/SharedLibrary.h"
#include "host/Environment.h"

#include <curl/curl.h>

#include <array>

namespace Orvex::Host {
namespace {

using Platform::HttpRequestException;

constexpr long TIMEOUT_SECONDS = 30;
constexpr std::size_t LONGEST_BODY_KEPT = std::size_t{64} * 1024;

class Curl {
    // Declared before the function pointers, since members are initialised in this order and each
    // pointer is looked up in the library.
    SharedLibrary<HttpRequestException> _library{"libcurl.so.4", "libcurl4"};

    Curl() { _library.Find<decltype(curl_global_init)>("curl_global_init")(CURL_GLOBAL_DEFAULT); }

public:
    // A function-local static is initialised once, even when several threads make their first post
    // together.
    static const Curl& Library() {
        static const Curl curl;
        return curl;
    }

    decltype(curl_easy_init)* Init = _library.Find<decltype(curl_easy_init)>("curl_easy_init");
    decltype(curl_easy_cleanup)* Cleanup = _library.Find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(curl_easy_setopt)* SetOption = _library.Find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(curl_easy_perform)* Perform = _library.Find<decltype(curl_easy_perform)>("curl_easy_perform");
    decltype(curl_easy_getinfo)* GetInfo = _library.Find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(curl_easy_strerror)* Describe = _library.Find<decltype(curl_easy_strerror)>("curl_easy_strerror");
    decltype(curl_slist_append)* Append = _library.Find<decltype(curl_slist_append)>("curl_slist_append");
    decltype(curl_slist_free_all)* FreeList = _library.Find<decltype(curl_slist_free_all)>("curl_slist_free_all");
};

/// One request and its answer.
class Transfer {
public:
    explicit Transfer(const Platform::HttpRequest& request) {
        _set(CURLOPT_URL, request.Url.c_str());
        _set(CURLOPT_PROTOCOLS_STR, "http,https");
        // The explicit size lets the body contain zero bytes. libcurl does not copy the data set
        // on the next line, so the request must outlive Perform.
        _set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        _set(CURLOPT_POSTFIELDS, request.Body.data());
        _set(CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        // Keeps libcurl from using signals for its timeouts, which is unsuitable in a process with
        // several threads.
        _set(CURLOPT_NOSIGNAL, 1L);
        _set(CURLOPT_ERRORBUFFER, _error.data());
        _set(CURLOPT_WRITEFUNCTION, &Transfer::_receive);
        _set(CURLOPT_WRITEDATA, &_response.Body);
        _setHeaders(request);
        if (const auto trustFile = EnvironmentVariable("SSL_CERT_FILE")) {
            _set(CURLOPT_CAINFO, trustFile->c_str());
            // Clears the default certificate directory, which would otherwise be consulted besides
            // the trust file.
            _set(CURLOPT_CAPATH, nullptr);
        }
        if (const auto& signing = request.Signing) {
            // Region "us-east-1" and service "logs" give "aws:amz:us-east-1:logs". libcurl copies
            // string options, so the temporary may end here.
            _set(CURLOPT_AWS_SIGV4, Format("aws:amz:{}:{}", signing->Region, signing->Service).c_str());
            _set(CURLOPT_USERNAME, signing->AccessKey.c_str());
            _set(CURLOPT_PASSWORD, signing->SecretAccessKey.c_str());
        }
    }

    Platform::HttpResponse Perform() {
        _check(_curl.Perform(_handle.get()));
        long statusCode = 0;
        _check(_curl.GetInfo(_handle.get(), CURLINFO_RESPONSE_CODE, &statusCode));
        _response.StatusCode = static_cast<int>(statusCode);
        return _response;
    }

private:
    static std::size_t _receive(const char* data, std::size_t /*one*/, std::size_t size, std::string* body) {
        // The body never grows past the limit, so the subtraction cannot wrap. With 60 KiB held, a
        // chunk of 16 KiB adds 4 KiB and later chunks add nothing.
        body->append(data, std::min(size, LONGEST_BODY_KEPT - body->size()));
        // Claims the whole chunk even when part was dropped, because libcurl aborts a transfer
        // whose callback reports fewer bytes.
        return size;
    }

    void _setHeaders(const Platform::HttpRequest& request) {
        for (const auto& [name, value] : request.Headers) {
            // Appending may return a new head, as it does for the first header. Releasing the old
            // head first keeps reset from freeing the list that was just extended.
            _headers.reset(_curl.Append(_headers.release(), Format("{}: {}", name, value).c_str()));
        }
        _set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void _set(CURLoption option, auto value) { _check(_curl.SetOption(_handle.get(), option, value)); }

    void _check(CURLcode result) const {
        if (result != CURLE_OK) {
            // The error buffer holds the more specific text when libcurl has filled it; the
            // general description of the code serves otherwise.
            throw HttpRequestException(_error.front() != '\0' ? _error.data() : _curl.Describe(result));
        }
    }

    const Curl& _curl = Curl::Library();
    std::array<char, CURL_ERROR_SIZE> _error{};
    Platform::HttpResponse _response;
    std::unique_ptr<curl_slist, decltype(Curl::FreeList)> _headers{nullptr, _curl.FreeList};
    // Declared last so that it is destroyed first, while the headers, the error buffer and the
    // response it points to still exist.
    std::unique_ptr<CURL, decltype(Curl::Cleanup)> _handle{_curl.Init(), _curl.Cleanup};
};

class HttpClient final : public Platform::IHttpClient {
public:
    Platform::HttpResponse PostAsync(const Platform::HttpRequest& request) override {
        return Transfer(request).Perform();
    }
};

} // namespace

std::shared_ptr<Platform::IHttpClient> CreateHttpClient() {
    return std::make_shared<HttpClient>();
}

} // namespace Orvex::Host
