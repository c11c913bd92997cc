#include "services/ServicesRegistration.h"

namespace Vantor {

void RegisterServices() {}

}  // namespace Vantor
