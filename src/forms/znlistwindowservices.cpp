/*
 * Holds the one set of services that all callers share, made on the first call.
 */
#include "forms/znlistwindowservices.h"

TListWindowServices &ListWindowServices()
{
    static TListWindowServices services;
    return services;
}
