#pragma once
// Pictures for the app's image service: player photos and club, league and
// cup logos under "/images/player/", "/images/logos/clubs/",
// "/images/logos/leagues/" and "/images/logos/cups/", each "<number>.png".
// The service draws them itself (a picture per number, the same every time),
// so it ships no image files. Public, as a picture server is: no identity.
namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace backend {

// Answers a GET of an image path; anything else under "/images/" is a 404.
void serveImage(const httplib::Request& request, httplib::Response& response);

} // namespace backend
