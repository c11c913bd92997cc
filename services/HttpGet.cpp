/*
 * Runs one libcurl GET on its own thread and keeps the outcome for the owner to poll. The
 * constructor starts Run, which fills in the result fields and sets done_ last. The destructor
 * raises cancel_, which the progress callback passes to libcurl, and then joins.
 */
#include "services/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

namespace {
std::once_flag g_curlInit;
}

HttpGet::HttpGet(std::string url, Options options) : url_(std::move(url)), options_(options) {
    // Once per process, on the main thread, before any transfer's thread exists.
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Started last, when the members Run uses are initialised. The thread holds this pointer, so
    // the object must stay where it is.
    thread_ = std::thread([this] { Run(); });
}

HttpGet::~HttpGet() {
    // Relaxed order is enough because the flag guards no other data; the join does the
    // synchronising.
    cancel_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
}

size_t HttpGet::OnData(char* data, size_t size, size_t count, void* self) {
    auto* me = static_cast<HttpGet*>(self);
    const size_t n = size * count;
    // Checked before appending, so body_ never exceeds the limit. With 65536 allowed and 65000
    // held, 1000 more bytes are refused; a reply of exactly 65536 passes.
    if (me->body_.size() + n > me->options_.maxBodyBytes) {
        me->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    me->body_.append(data, n);
    return n;
}

int HttpGet::OnProgress(void* self, long long, long long, long long, long long) {
    // A nonzero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<HttpGet*>(self)->cancel_.load(std::memory_order_relaxed) ? 1 : 0;
}

void HttpGet::Run() {
    CURL* h = curl_easy_init();
    if (!h) {
        error_ = "cannot create the HTTP request";
        result_ = Result::ConnectionError;
        done_.store(true, std::memory_order_release);
        return;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    const long timeoutMs = static_cast<long>(options_.timeoutSeconds * 1000);
    curl_easy_setopt(h, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // A redirect is not followed: a 302 is below 400, so it ends as Success with the redirect's
    // own body.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "idlemall");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &HttpGet::OnData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    // libcurl calls the progress function only when this is 0; without it cancelling would have no
    // effect.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &HttpGet::OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        result_ = Result::ConnectionError;
        // Tested first, because libcurl reports the refused data as a plain write error.
        if (tooLarge_) error_ = "reply larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
        else if (rc == CURLE_ABORTED_BY_CALLBACK) error_ = "request cancelled";
        else error_ = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
        body_.clear();
    } else {
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status_);
        // A 404 becomes ProtocolError with its body kept, unlike a failed transfer, whose partial
        // body is cleared.
        if (status_ >= 400) {
            result_ = Result::ProtocolError;
            error_ = "HTTP/1.1 " + std::to_string(status_);
        } else {
            result_ = Result::Success;
        }
    }
    curl_easy_cleanup(h);
    // Must stay last: the release pairs with the acquire in Done(), making the fields written
    // above visible to the main thread.
    done_.store(true, std::memory_order_release);
}
